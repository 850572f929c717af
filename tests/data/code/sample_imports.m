#import "TRoot.h"

@implementation students_Item

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.name = [dict objectForKey:@"name"];
        self.age = [[dict objectForKey:@"age"] intValue];
        self.address = [dict objectForKey:@"address"];
        self.gender = [dict objectForKey:@"gender"];
        self.subjects = [dict objectForKey:@"subjects"];
    }
    return self;
}

@end

@implementation Tteachers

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

@implementation TRoot

- (id)initWithDictionary:(NSDictionary*)dict
{
    if (self = [super init])
    {
        self.term = [dict objectForKey:@"term"];
        self.grade = [[dict objectForKey:@"grade"] intValue];
        self.class = [[dict objectForKey:@"class"] intValue];
        self.teachers = [[Tteachers alloc] initWithDictionary:[dict objectForKey:@"teachers"]];
        self.slogans = [dict objectForKey:@"slogans"];

        NSArray* rawArray_students = [dict objectForKey:@"students"];
        NSMutableArray* array_students = [NSMutableArray arrayWithCapacity:[rawArray_students count]];
        for (NSDictionary* sub_students in rawArray_students)
        {
            students_Item* item = [[students_Item alloc] initWithDictionary:sub_students];
            [array_students addObject:item];
        }
        self.students = array_students;

    }
    return self;
}

@end

