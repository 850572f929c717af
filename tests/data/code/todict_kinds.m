// Sets *error, where the caller asks for it, to an error that gives reason; gives nil to return.
static id JVModelError(NSString* reason, NSError** error)
{
    if (error != NULL)
        *error = [NSError errorWithDomain:@"JVModelErrorDomain" code:1 userInfo:[NSDictionary dictionaryWithObject:reason forKey:NSLocalizedDescriptionKey]];
    return nil;
}

@implementation user-list_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.r = [[dict objectForKey:@"r"] intValue];
    }
    return self;
}

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.r] forKey:@"r"];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

@implementation objs_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.q = [[dict objectForKey:@"q"] intValue];
    }
    return self;
}

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.q] forKey:@"q"];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

@implementation Te

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
    }
    return self;
}

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

@implementation To

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.a = [[dict objectForKey:@"a"] intValue];
    }
    return self;
}

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.a] forKey:@"a"];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.c = [[dict objectForKey:@"c"] charValue];
        self.i = [[dict objectForKey:@"i"] intValue];
        self.ll = [[dict objectForKey:@"ll"] longLongValue];
        self.u = [[dict objectForKey:@"u"] unsignedIntegerValue];
        self.f = [[dict objectForKey:@"f"] floatValue];
        self.d = [[dict objectForKey:@"d"] doubleValue];
        self.t = [[dict objectForKey:@"t"] boolValue];
        self.text = [dict objectForKey:@"s"];
        self.z = [dict objectForKey:@"z"];
        self.num = [dict objectForKey:@"num"];
        self.o = [[To alloc] initWithDictionary:[dict objectForKey:@"o"]];
        self.e = [[Te alloc] initWithDictionary:[dict objectForKey:@"e"]];
        self.dict = [NSMutableDictionary dictionaryWithDictionary:[dict objectForKey:@"dict"]];
        self.arr = [dict objectForKey:@"arr"];

        NSArray* rawArray_objs = [dict objectForKey:@"objs"];
        NSMutableArray* array_objs = [NSMutableArray arrayWithCapacity:[rawArray_objs count]];
        for (NSDictionary* sub_objs in rawArray_objs)
        {
            objs_Item* item = [[objs_Item alloc] initWithDictionary:sub_objs];
            [array_objs addObject:item];
        }
        self.objs = array_objs;


        NSArray* rawArray_users = [dict objectForKey:@"user-list"];
        NSMutableArray* array_users = [NSMutableArray arrayWithCapacity:[rawArray_users count]];
        for (NSDictionary* sub_users in rawArray_users)
        {
            user-list_Item* item = [[user-list_Item alloc] initWithDictionary:sub_users];
            [array_users addObject:item];
        }
        self.users = array_users;

        self.q"k = [dict objectForKey:@"q\"k"];
        self.any = [dict objectForKey:@"any"];
    }
    return self;
}

- (NSDictionary*)dictionaryRepresentation
{
    NSMutableDictionary* dict = [NSMutableDictionary dictionary];
    [dict setObject:[NSNumber numberWithInt:self.c] forKey:@"c"];
    [dict setObject:[NSNumber numberWithInt:self.i] forKey:@"i"];
    [dict setObject:[NSNumber numberWithLongLong:self.ll] forKey:@"ll"];
    [dict setObject:[NSNumber numberWithUnsignedInteger:self.u] forKey:@"u"];
    [dict setObject:[NSNumber numberWithFloat:self.f] forKey:@"f"];
    [dict setObject:[NSNumber numberWithDouble:self.d] forKey:@"d"];
    [dict setObject:[NSNumber numberWithBool:self.t] forKey:@"t"];
    if (self.text != nil)
        [dict setObject:self.text forKey:@"s"];
    if (self.z != nil)
        [dict setObject:self.z forKey:@"z"];
    if (self.num != nil)
        [dict setObject:self.num forKey:@"num"];
    if (self.o != nil)
        [dict setObject:[self.o dictionaryRepresentation] forKey:@"o"];
    if (self.e != nil)
        [dict setObject:[self.e dictionaryRepresentation] forKey:@"e"];
    if (self.dict != nil)
        [dict setObject:self.dict forKey:@"dict"];
    if (self.arr != nil)
        [dict setObject:self.arr forKey:@"arr"];
    if (self.objs != nil)
    {
        NSMutableArray* items_objs = [NSMutableArray arrayWithCapacity:[self.objs count]];
        for (objs_Item* item_objs in self.objs)
            [items_objs addObject:[item_objs dictionaryRepresentation]];
        [dict setObject:items_objs forKey:@"objs"];
    }
    if (self.users != nil)
    {
        NSMutableArray* items_users = [NSMutableArray arrayWithCapacity:[self.users count]];
        for (user-list_Item* item_users in self.users)
            [items_users addObject:[item_users dictionaryRepresentation]];
        [dict setObject:items_users forKey:@"user-list"];
    }
    if (self.q"k != nil)
        [dict setObject:self.q"k forKey:@"q\"k"];
    if (self.any != nil)
        [dict setObject:self.any forKey:@"any"];
    return dict;
}

+ (id)modelWithJSONData:(NSData*)data error:(NSError**)error
{
    id json = [NSJSONSerialization JSONObjectWithData:data options:0 error:error];
    if (json == nil)
        return nil;
    if (![json isKindOfClass:[NSDictionary class]])
        return JVModelError(@"the JSON data's top value is no object", error);
    return [[self alloc] initWithDictionary:json];
}

- (NSData*)JSONDataWithError:(NSError**)error
{
    NSDictionary* dict = [self dictionaryRepresentation];
    if (![NSJSONSerialization isValidJSONObject:dict])
        return JVModelError(@"a member holds a value JSON cannot write", error);
    return [NSJSONSerialization dataWithJSONObject:dict options:0 error:error];
}

@end

