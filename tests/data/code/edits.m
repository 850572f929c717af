@implementation Student

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.name = [dict objectForKey:@"name"];
        self.years = [[dict objectForKey:@"age"] intValue];
        self.address = [dict objectForKey:@"address"];
        self.gender = [dict objectForKey:@"gender"];
        self.subjects = [dict objectForKey:@"subjects"];
    }
    return self;
}

@end

@implementation Teacher

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.math = [dict objectForKey:@"math"];
        self.english = [dict objectForKey:@"english"];
    }
    return self;
}

@end

@implementation School

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.term2 = [dict objectForKey:@"term"];
        self.grade = [dict objectForKey:@"grade"];
        self.class = [[dict objectForKey:@"class"] intValue];
        self.teachers = [[Teacher alloc] initWithDictionary:[dict objectForKey:@"teachers"]];
        self.slogans = [dict objectForKey:@"slogans"];

        NSArray* rawArray_students = [dict objectForKey:@"students"];
        NSMutableArray* array_students = [NSMutableArray arrayWithCapacity:[rawArray_students count]];
        for (NSDictionary* sub_students in rawArray_students)
        {
            Student* item = [[Student alloc] initWithDictionary:sub_students];
            [array_students addObject:item];
        }
        self.students = array_students;

    }
    return self;
}

@end

