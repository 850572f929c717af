// The value of key in dict when it is of the class expected (with Nil: anything but NSNull);
// nil when it is not, when it is missing, or when dict is no dictionary.
static id JVObjectForKey(NSDictionary* dict, NSString* key, Class expected)
{
    id value = [dict isKindOfClass:[NSDictionary class]] ? [dict objectForKey:key] : nil;
    if (expected == Nil ? value == [NSNull null] : ![value isKindOfClass:expected])
        return nil;
    return value;
}

// Sets *error, where the caller asks for it, to an error that gives reason; gives nil to return.
static id JVModelError(NSString* reason, NSError** error)
{
    if (error != NULL)
        *error = [NSError errorWithDomain:@"JVModelErrorDomain" code:1 userInfo:[NSDictionary dictionaryWithObject:reason forKey:NSLocalizedDescriptionKey]];
    return nil;
}

@implementation students_Item

@synthesize name = _name;
@synthesize age = _age;
@synthesize address = _address;
@synthesize gender = _gender;
@synthesize subjects = _subjects;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.name = JVObjectForKey(dict, @"name", [NSString class]);
        self.age = [JVObjectForKey(dict, @"age", [NSNumber class]) intValue];
        self.address = JVObjectForKey(dict, @"address", [NSString class]);
        self.gender = JVObjectForKey(dict, @"gender", [NSString class]);
        self.subjects = JVObjectForKey(dict, @"subjects", [NSArray class]);
    }
    return self;
}

- (NSDictionary<NSString *, id>*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    if (self.name != nil)
        [dict setObject:self.name forKey:@"name"];
    [dict setObject:[NSNumber numberWithInt:self.age] forKey:@"age"];
    if (self.address != nil)
        [dict setObject:self.address forKey:@"address"];
    if (self.gender != nil)
        [dict setObject:self.gender forKey:@"gender"];
    if (self.subjects != nil)
        [dict setObject:self.subjects forKey:@"subjects"];
    return dict;
}

+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (nullable NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

@implementation Tteachers

@synthesize math = _math;
@synthesize english = _english;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.math = JVObjectForKey(dict, @"math", [NSString class]);
        self.english = JVObjectForKey(dict, @"english", [NSString class]);
    }
    return self;
}

- (NSDictionary<NSString *, id>*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    if (self.math != nil)
        [dict setObject:self.math forKey:@"math"];
    if (self.english != nil)
        [dict setObject:self.english forKey:@"english"];
    return dict;
}

+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (nullable NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

@implementation TRoot

@synthesize term = _term;
@synthesize grade = _grade;
@synthesize class = _class;
@synthesize teachers = _teachers;
@synthesize slogans = _slogans;
@synthesize students = _students;

- (instancetype)initWithDictionary:(NSDictionary<NSString *, id>*)dict
{
    if (self = [super init])
    {
        self.term = JVObjectForKey(dict, @"term", [NSString class]);
        self.grade = [JVObjectForKey(dict, @"grade", [NSNumber class]) intValue];
        self.class = [JVObjectForKey(dict, @"class", [NSNumber class]) intValue];
        self.teachers = JVObjectForKey(dict, @"teachers", [NSDictionary class]) ? [[Tteachers alloc] initWithDictionary:[dict objectForKey:@"teachers"]] : nil;
        self.slogans = JVObjectForKey(dict, @"slogans", [NSArray class]);

        NSArray* rawArray_students = JVObjectForKey(dict, @"students", [NSArray class]);
        NSMutableArray* array_students = [NSMutableArray arrayWithCapacity:[rawArray_students count]];
        for (NSDictionary* sub_students in rawArray_students)
        {
            if (![sub_students isKindOfClass:[NSDictionary class]])
                continue;
            students_Item* item = [[students_Item alloc] initWithDictionary:sub_students];
            [array_students addObject:item];
        }
        self.students = rawArray_students ? array_students : nil;

    }
    return self;
}

- (NSDictionary<NSString *, id>*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    if (self.term != nil)
        [dict setObject:self.term forKey:@"term"];
    [dict setObject:[NSNumber numberWithInt:self.grade] forKey:@"grade"];
    [dict setObject:[NSNumber numberWithInt:self.class] forKey:@"class"];
    if (self.teachers != nil)
        [dict setObject:[self.teachers dictionaryRepresentation] forKey:@"teachers"];
    if (self.slogans != nil)
        [dict setObject:self.slogans forKey:@"slogans"];
    if (self.students != nil)
    {
        NSMutableArray* items_students = [NSMutableArray arrayWithCapacity:[self.students count]];
        for (students_Item* item_students in self.students)
            [items_students addObject:[item_students dictionaryRepresentation]];
        [dict setObject:items_students forKey:@"students"];
    }
    return dict;
}

+ (nullable instancetype)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (nullable NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

